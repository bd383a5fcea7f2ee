#pragma once
#include "shell/users/users_dialog.h"
#include "storage/file.h"
