// The automation objects of the stand-in Excel over its World.
#pragma once

#include "platform/excel/application.h"
#include "platform/simexcel/world.h"

namespace simexcel {

excel::ApplicationPtr MakeApplication(WorldPtr world, AppStatePtr app);

}  // namespace simexcel
