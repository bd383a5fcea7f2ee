#pragma once
#include "print/layout/pdf/pdf_page.h"
#include "print/layout/svg/svg_page.h"
