// Not built: the layer check must find the include below, which reaches the
// exam folder beside this one past every include path.
#include "../exam/form42.h"
