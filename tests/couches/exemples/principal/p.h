#pragma once
#include "annuelle/a.h"
#include "tests/aide.h"
