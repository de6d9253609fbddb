// Opening a dashboard panel from anywhere: the store's centre panel changes, and from a page
// outside the dashboard the address goes back to the dashboard so the panel is seen.

import { useCallback } from "react";
import { useLocation, useNavigate } from "react-router";
import { controlRoomActions } from "../store/actions";
import type { CenterPanel } from "../store/records";

export function useOpenPanel(): (panel: CenterPanel) => void {
  const navigate = useNavigate();
  const { pathname } = useLocation();
  return useCallback(
    (panel: CenterPanel) => {
      controlRoomActions.setCenterPanel(panel);
      if (pathname !== "/") navigate("/");
    },
    [navigate, pathname],
  );
}
