#pragma once
#include "base/value.h"
#include "feature/presenters/presenter.h"
