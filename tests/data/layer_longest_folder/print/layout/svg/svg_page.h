#pragma once
#include "print/layout/layout.h"
#include "print/layout/pdf/pdf_page.h"
