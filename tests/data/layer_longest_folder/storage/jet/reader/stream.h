#pragma once
#include "storage/file.h"
#include "storage/jet/loader.h"
