#include "stream/StreamController.h"
