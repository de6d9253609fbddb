// Shows the router's present path, for view tests that follow a navigation.

import { useLocation } from "react-router";

export function LocationProbe() {
  return <span data-testid="where">{useLocation().pathname}</span>;
}
