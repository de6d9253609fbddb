import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { App } from "./app";
import { logCaughtOutsideViews, startMotionWatch } from "./core/ui";
import "./styles.css";

startMotionWatch();

createRoot(document.getElementById("root")!, { onCaughtError: logCaughtOutsideViews }).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
