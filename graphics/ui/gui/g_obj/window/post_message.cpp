// This dispatcher stands apart so that the others compile without the command distributor's headers.

#include "gui/g_obj/callbacks/distributor_glue.hpp"
#include "gui/g_obj/window/w_method.hpp"

void wm_PostMessage(WinRec_tag*, int, void*) {
  cmddistributor::runOnCmdDistributor(
      vrt::Factory::getCurrentLocalVRT(), [] {}, cmddistributor::RunOptions(), vrt::detail::createID());
}
