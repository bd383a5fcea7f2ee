#pragma once
#include "storage/file.h"
#include "storage/jet/reader/stream.h"
