#include "window_fixture.h"
QTEST_MAIN(QObject)
