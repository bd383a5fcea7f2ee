#pragma once
#include "features/good/presenters/presenter.h"
