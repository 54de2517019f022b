#pragma once
#include "surface.h"
