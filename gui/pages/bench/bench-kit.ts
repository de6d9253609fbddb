// Class names shared by the bench page's panels.

export const FIELD = "w-full min-w-0 rounded-md border border-border bg-background px-3 py-2 text-sm outline-none focus:border-primary/60";
export const PRIMARY_BUTTON = "rounded-md bg-primary px-3 py-1.5 text-xs font-medium text-primary-foreground disabled:opacity-50";
