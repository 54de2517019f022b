#pragma once
#include "principal/p.h"
