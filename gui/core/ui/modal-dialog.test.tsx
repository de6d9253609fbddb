// The kit's keyboard pieces: a popup closed by Escape from anywhere, with focus back on its
// trigger; a modal dialog that closes when asked and hands focus back to its opener.
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useRef, useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { ModalDialog } from "./modal-dialog";
import { useCloseOnEscape } from "./use-close-on-escape";

afterEach(cleanup);

function Popup() {
  const [open, setOpen] = useState(false);
  const trigger = useRef<HTMLButtonElement>(null);
  useCloseOnEscape(
    open,
    () => setOpen(false),
    () => trigger.current,
  );
  return (
    <div>
      <button ref={trigger} onClick={() => setOpen(true)}>
        Open
      </button>
      <input aria-label="Elsewhere" />
      {open && (
        <ul role="menu">
          <li>
            <button role="menuitem">Item</button>
          </li>
        </ul>
      )}
    </div>
  );
}

describe("useCloseOnEscape", () => {
  it.each([
    ["on an item of the popup", () => screen.getByRole("menuitem")],
    ["on another field of the page", () => screen.getByRole("textbox", { name: "Elsewhere" })],
    ["on the page itself", () => document.body],
  ])("closes on Escape pressed %s and focuses the trigger", (_where, target) => {
    render(<Popup />);
    fireEvent.click(screen.getByRole("button", { name: "Open" }));
    fireEvent.keyDown(target(), { key: "Escape" });
    expect(screen.queryByRole("menu")).toBeNull();
    expect(document.activeElement).toBe(screen.getByRole("button", { name: "Open" }));
  });

  it("leaves the popup open on other keys", () => {
    render(<Popup />);
    fireEvent.click(screen.getByRole("button", { name: "Open" }));
    fireEvent.keyDown(screen.getByRole("menuitem"), { key: "Enter" });
    expect(screen.getByRole("menu")).toBeInTheDocument();
  });
});

function Opener({ onClose }: { onClose?: () => void }) {
  const [open, setOpen] = useState(false);
  return (
    <div>
      <button onClick={() => setOpen(true)}>Rename</button>
      {open && (
        <ModalDialog
          aria-label="Rename"
          onClose={() => {
            onClose?.();
            setOpen(false);
          }}
        >
          <input aria-label="Name" autoFocus />
        </ModalDialog>
      )}
    </div>
  );
}

describe("ModalDialog", () => {
  it.each([
    ["Escape in its field", () => fireEvent.keyDown(screen.getByRole("textbox", { name: "Name" }), { key: "Escape" })],
    ["a press on its backdrop", () => fireEvent.mouseDown(screen.getByRole("dialog"))],
  ])("closes on %s and gives focus back to what opened it", (_how, act) => {
    const closed = vi.fn();
    render(<Opener onClose={closed} />);
    const opener = screen.getByRole("button", { name: "Rename" });
    opener.focus();
    fireEvent.click(opener);
    expect(screen.getByRole("dialog", { name: "Rename" })).toBeInTheDocument();
    act();
    expect(closed).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(document.activeElement).toBe(opener);
  });

  it("gives focus to the named opener when the press that opened it took no focus", () => {
    function Named() {
      const [open, setOpen] = useState(false);
      const button = useRef<HTMLButtonElement>(null);
      return (
        <div>
          <button ref={button} onClick={() => setOpen(true)}>
            Rename
          </button>
          {open && (
            <ModalDialog aria-label="Rename" onClose={() => setOpen(false)} returnFocusTo={button}>
              <input aria-label="Name" />
            </ModalDialog>
          )}
        </div>
      );
    }
    render(<Named />);
    (document.activeElement as HTMLElement | null)?.blur();
    fireEvent.click(screen.getByRole("button", { name: "Rename" }));
    fireEvent.keyDown(screen.getByRole("textbox", { name: "Name" }), { key: "Escape" });
    expect(document.activeElement).toBe(screen.getByRole("button", { name: "Rename" }));
  });

  it("stays open on a press inside its content", () => {
    render(<Opener />);
    fireEvent.click(screen.getByRole("button", { name: "Rename" }));
    fireEvent.mouseDown(screen.getByRole("textbox", { name: "Name" }));
    expect(screen.getByRole("dialog")).toBeInTheDocument();
  });
});
