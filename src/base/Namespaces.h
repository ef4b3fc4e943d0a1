#pragma once

// Each layer sees the names of the layers beneath it. Tessel and Quillon stay qualified in game code, because they
// share names such as Timer and Dispatcher with each other and with the core framework.

namespace Base {
}

namespace Engine {
using namespace Base;
}

namespace Vantor {
using namespace Engine;
}

namespace Tessel {
using namespace Engine;
}

namespace Quillon {
using namespace Engine;
}

namespace Halberd {
using namespace Engine;
using namespace Vantor;
} // namespace Halberd
