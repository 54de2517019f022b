#pragma once
#include "astronomie/soleil.h"
#include <QString>
#include <vector>
