/*
 * Gives the content interface its virtual destructor out of line.
 */
#include "contentsupport.h"

ContentSupport::~ContentSupport() = default;
