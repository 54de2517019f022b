#pragma once
#include "plateforme/surface.h"
