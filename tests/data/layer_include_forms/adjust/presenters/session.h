#pragma once
#include <adjust/dialog/dialog.h>
#include <adjust/presenters/marks.h>

#include "../view.h"
