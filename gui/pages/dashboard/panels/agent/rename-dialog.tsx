// A small dialog for renaming a teammate, prefilled with the present name. A blank answer
// changes nothing; any other answer is passed on exactly as typed.

import { useEffect, useRef, useState, type RefObject } from "react";
import { Button, ModalDialog } from "../../../../core/ui";

export interface RenameDialogProps {
  name: string;
  onRename: (name: string) => void;
  onClose: () => void;
  /** The button that opened the dialog, focused again when it closes. */
  opener?: RefObject<HTMLElement | null>;
}

export function RenameDialog({ name, onRename, onClose, opener }: RenameDialogProps) {
  const [value, setValue] = useState(name);
  const field = useRef<HTMLInputElement>(null);
  useEffect(() => {
    field.current?.focus();
    field.current?.select();
  }, []);
  const submit = () => {
    if (value.trim() !== "") onRename(value);
    onClose();
  };
  return (
    <ModalDialog aria-labelledby="rename-dialog-title" className="w-[calc(100%-2rem)] max-w-sm" onClose={onClose} returnFocusTo={opener}>
      <form
        className="rounded-lg border border-border bg-card p-4 shadow-lg"
        onSubmit={(e) => {
          e.preventDefault();
          submit();
        }}
      >
        <h2 id="rename-dialog-title" className="text-sm font-medium daemon-text">
          Rename <bdi>{name}</bdi>
        </h2>
        <input
          ref={field}
          aria-label="New name"
          value={value}
          onChange={(e) => setValue(e.target.value)}
          className="mt-3 w-full rounded border border-border bg-background px-2 py-1.5 text-sm outline-none focus:border-primary"
        />
        <div className="mt-3 flex justify-end gap-2">
          <Button variant="ghost" className="px-3 text-muted-foreground" onClick={onClose}>
            Cancel
          </Button>
          <Button type="submit" variant="solid" className="px-3">
            Rename
          </Button>
        </div>
      </form>
    </ModalDialog>
  );
}
