#pragma once
#include "plateforme/runtime.h"
#include "commun/kit.h"
