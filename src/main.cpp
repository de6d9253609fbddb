#include "lib/run.hpp"

int main() { return zelk::run(); }
