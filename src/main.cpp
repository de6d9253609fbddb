#include "app/run.hpp"

int main() { return zelk::run(); }
