#include "app/routes.h"

namespace game {

Routes routes;

}  // namespace game
