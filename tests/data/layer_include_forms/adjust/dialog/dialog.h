#pragma once
#include "../../grids/presenters/cells.h"
#include "../view.h"
