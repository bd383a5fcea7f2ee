#pragma once
#include "dialog/dialog.h"
#include "grids/presenters/cells.h"
#include "presenters/session.h"
