#pragma once
#include "commun/kit.h"
#include "etoiles/e.h"
