#pragma once
#include "base/value.h"
#include "print/layout/layout.h"
