#pragma once
#include "features/split/presenters/presenter.h"
