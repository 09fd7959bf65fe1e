#pragma once

#include "log.h"

#include <guichan/exception.hpp>

#include <string>

// guichan's exception as the widgets throw it: the class-qualified function
// name and the reporting file as the log names it ("widget\checkbox"), so
// that a message caught anywhere reads the same on every compiler.
#define WIDGET_EXCEPTION(message, function) \
    gcn::Exception((message), (function), ::zlog::sourceName(__FILE__), __LINE__)
