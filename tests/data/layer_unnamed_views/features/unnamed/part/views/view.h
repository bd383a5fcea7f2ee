#pragma once
#include "features/unnamed/part/presenters/presenter.h"
