#include "economy/JobController.h"
