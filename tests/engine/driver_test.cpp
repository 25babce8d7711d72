/*
 * Runs the driver program through a shell and compares its printed lines and exit status. The
 * commands form one chain: each works on the archives that earlier ones left, so their order
 * matters.
 */
#include "tests/engine/engine_fixture.h"

namespace orbaxw::test {
namespace {

using Driver = EngineTest;

TEST_F(Driver, PutsEveryEntryPointBehindItsCommandLine) {
    box.Write({{"a\tb", "123456789"}, {"c", ""}});
    const auto run = [&](const std::string& arguments, const std::string& input = "") {
        // The input answers the questions asked, and echo puts the exit status on the last line.
        return box.Shell("printf '" + input + "' | " ENGINE_DRIVER " " + arguments + "; echo $?");
    };
    EXPECT_THAT(run("create a.zip -w ADD -w HEADER 'a*'", "hello"),
                AllOf(HasSubstr("ask\tGetZipComment\t\n"), EndsWith("message\t700\t0\t\n0\n")));
    EXPECT_THAT(run("add a.zip -w ADD c"), HasSubstr("message\t716\t0\tc\n"));
    // A tab inside a name is printed as "\t", so the columns stay intact. cbf43926 is the
    // well-known CRC-32 of "123456789".
    EXPECT_EQ(run("list a.zip"),
              "entry\t0\ta\\tb\t9\t9\t0\tcbf43926\nentry\t1\tc\t0\t0\t0\t00000000\n0\n");
    EXPECT_EQ(run("extract a.zip -w EXTRACT -i 1", "N"),
              "ask\tAskOverwriteQuestion\tc\nmessage\t707\t0\tc\nbox\tNo file(s) found\n"
              "message\t700\t254\t\n2\n");
    EXPECT_EQ(run("test a.zip -w TEST -c 1"), "message\t701\t0\ta\\tb\nmessage\t700\t255\t\n2\n");
    EXPECT_THAT(run("create a.zip -w SFX=NONE -o b.zip"), EndsWith("\n0\n"));
    // Without -i everything goes, which is why "c" has index 0 in the listing after the copy.
    EXPECT_EQ(run("delete b.zip -w DELETE"), "0\n");
    EXPECT_THAT(run("copy b.zip -s a.zip -i 1"), EndsWith("\n0\n"));
    EXPECT_EQ(run("encode b.zip"), "0\n");
    EXPECT_THAT(run("list b.uue", "Y"), EndsWith("entry\t0\tc\t0\t0\t0\t00000000\n0\n"));
    // Opening a pipe that nobody writes to would block, so it has to be refused.
    box.Shell("mkfifo pipe");
    EXPECT_THAT(run("add a.zip -w ADD pipe"), EndsWith("\n1\n"));
}

}  // namespace
}  // namespace orbaxw::test
