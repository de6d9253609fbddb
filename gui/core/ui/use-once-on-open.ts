// Runs a view's opening work once per opening, also under the development mode's second
// effect pass; `isOpen` tells late answers whether the view is still there to take them.

import { useEffect, useRef } from "react";

export function useOnceOnOpen(run: (isOpen: () => boolean) => void): void {
  const open = useRef(false);
  const started = useRef(false);
  const work = useRef(run);
  work.current = run;
  useEffect(() => {
    open.current = true;
    if (!started.current) {
      started.current = true;
      work.current(() => open.current);
    }
    return () => {
      open.current = false;
    };
  }, []);
}
