#pragma once
#include "base/value.h"
#include "feature/views/view.h"
