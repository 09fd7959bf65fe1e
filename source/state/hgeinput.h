#pragma once

#include <hgeinput.hpp>

// The input object of every state's GUI: the engine's guichan input as it is.
class HGEInput : public gcn::HGEInput
{
};
