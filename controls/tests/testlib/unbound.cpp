// Refers to a routine that no library defines, so binding it at load time
// fails.
extern "C" int axilo_test_routine_nobody_defines(int);

extern "C" int TestUnbound(int x)
{
    return axilo_test_routine_nobody_defines(x);
}
