#pragma once
#include <adjust/view.h>
#include <base/value.h>

#include <vector>
