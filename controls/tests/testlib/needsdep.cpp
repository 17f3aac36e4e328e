// Needs a library that is not on any search path.
extern "C" int TestDependency(int x);

extern "C" int TestNeedsDependency(int x)
{
    return TestDependency(x);
}
