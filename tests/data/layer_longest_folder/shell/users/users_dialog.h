#pragma once
#include "shell/users/presenters/login.h"
