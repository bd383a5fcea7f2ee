#pragma once
#include "features/reversed/presenters/presenter.h"
