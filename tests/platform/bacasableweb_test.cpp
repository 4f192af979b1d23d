#include "platform/bacasableweb.h"

#include <gtest/gtest.h>

// The web engine is refused only where it would end the process: as root with its sandbox on.
TEST(BacASableWeb, RefuseSeulementRootAvecLeBacASable) {
    struct Cas {
        bool root;
        bool variable;
        const char* drapeaux;
        bool refuse;
    };
    const Cas cas[] = {
        {false, false, "", false},
        {true, false, "", true},
        {true, true, "", false},
        {true, false, "--no-sandbox", false},
        {true, false, "  --disable-gpu\t--no-sandbox ", false},
        {true, false, "--no-sandbox-x --disable-gpu", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.drapeaux);
        EXPECT_EQ(BacASableWeb::moteurRefuse(c.root, c.variable, QString::fromLatin1(c.drapeaux)),
                  c.refuse);
    }
}
