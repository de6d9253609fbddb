// A dialog that holds the keyboard until it closes. It is the engine's own modal dialog
// (`showModal`): Tab stays inside it, the page behind it is inert, Escape closes it from
// wherever the focus is in it, and on closing the focus goes back to what had it before.
// The owner of the dialog unmounts it when `onClose` is called.

import { useLayoutEffect, useRef, useState, type DialogHTMLAttributes, type ReactNode, type RefObject } from "react";
import { mergeClassNames } from "./merge-class-names";

export interface ModalDialogProps extends Omit<DialogHTMLAttributes<HTMLDialogElement>, "open" | "onClose" | "onCancel"> {
  onClose(): void;
  /**
   * What gets the focus back on closing. Without it, what had the focus before; a button
   * pressed with the mouse does not take the focus in every engine, so the one that opened
   * the dialog is best named here.
   */
  returnFocusTo?: RefObject<HTMLElement | null>;
  children: ReactNode;
}

export function ModalDialog({ onClose, returnFocusTo, className, children, onKeyDown, onMouseDown, ...rest }: ModalDialogProps) {
  const dialog = useRef<HTMLDialogElement>(null);
  const latest = useRef(onClose);
  latest.current = onClose;
  // What has the focus before the dialog is drawn: a field in it may take the focus as soon
  // as it is mounted.
  const [focused] = useState(() => (document.activeElement instanceof HTMLElement ? document.activeElement : null));

  useLayoutEffect(() => {
    const element = dialog.current;
    if (!element) return;
    // An engine without modal dialogs (the unit tests' document) shows it in place.
    if (typeof element.showModal === "function") element.showModal();
    else element.setAttribute("open", "");
    return () => {
      if (element.open && typeof element.close === "function") element.close();
      // The opener as it is when the dialog closes, not as it was when it opened.
      // eslint-disable-next-line react-hooks/exhaustive-deps
      const opener = returnFocusTo?.current ?? focused;
      if (opener?.isConnected) opener.focus();
    };
  }, [focused, returnFocusTo]);

  return (
    <dialog
      ref={dialog}
      className={mergeClassNames("m-auto border-0 bg-transparent p-0 text-foreground backdrop:bg-background/70", className)}
      // Escape closes the engine's dialog by itself; the owner hears of it here.
      onClose={() => latest.current()}
      onKeyDown={(event) => {
        onKeyDown?.(event);
        if (event.key === "Escape" && !event.defaultPrevented && typeof dialog.current?.showModal !== "function") latest.current();
      }}
      // A press on the dimmed backdrop lands on the dialog itself, outside its content.
      onMouseDown={(event) => {
        onMouseDown?.(event);
        if (event.target === event.currentTarget) latest.current();
      }}
      {...rest}
    >
      {children}
    </dialog>
  );
}
