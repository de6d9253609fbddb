import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { App } from "./app";
import { startMotionWatch } from "./core/ui";
import "./styles.css";

startMotionWatch();

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
