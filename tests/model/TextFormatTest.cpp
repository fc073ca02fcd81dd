#include "model/TextFormat.h"

#include <gtest/gtest.h>

TEST (TextFormat, Smoke)
{
    char out[64];
    orva::TextFormat::format (out, "%k1f", 1234.0);
    EXPECT_STREQ (out, "1k23");
}
