#pragma once
#include "../../grids/grid.h"
