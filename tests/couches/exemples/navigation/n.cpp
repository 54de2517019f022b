#include "annuelle/a.h"
