#pragma once
#include <QWidget>
#include "commun/kit.h"
#include "plateforme/surface.h"
