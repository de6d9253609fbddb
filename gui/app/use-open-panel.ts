import { useCallback } from "react";
import { useLocation, useNavigate } from "react-router";
import { controlRoomActions } from "../core/store";
import type { CenterPanel } from "../core/store/records";

/** Opens a dashboard panel; from another page it goes back to the dashboard first. */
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
